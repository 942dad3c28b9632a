select e.name, d.name as department, count(*) total
from employees e inner join departments d on d.id = e.department_id
where e.hired >= '2020-01-01' and d.active = 1
group by e.name, d.name
order by total desc;
update employees set salary = salary * 1.05 where rating > 4;
